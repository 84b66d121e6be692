/*
 * Hands saving, loading and a new game straight to the tutorial manager, which holds the flags;
 * nothing is kept here.
 */
#include "tutorial/TutorialSaveSection.h"

#include "tutorial/TutorialManager.h"

namespace rw {

void TutorialSaveSection::Save(platform::SaveKeySet& keys) { manager_->WriteFlags(keys); }

void TutorialSaveSection::Load(const platform::SaveKeySet& keys) { manager_->LoadGame(keys); }

void TutorialSaveSection::NewGame() { manager_->EnhanceTutorialStarted(); }

}  // namespace rw
