#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/CallbackList.h"

namespace rw::platform {

// The application itself: version and identifier, opening links, clipboard, reachability, quitting
// and focus. The front end reports focus changes through SetFocus().
class App {
public:
    static constexpr std::string_view kDefaultIdentifier = "com.ringward.game";

    virtual ~App() = default;

    static std::string Version();
    const std::string& Identifier() const { return identifier_; }
    void SetIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

    // Only http://, https:// and market:// links made of plain URL characters; anything that could
    // mean something to a shell or a file manager (file:, javascript:, quotes, spaces, $, ;, & …) is refused.
    static bool IsAllowedUrl(std::string_view url);
    static bool IsStoreLink(std::string_view url);
    // A plain mail address (local@domain, letters, digits and . _ + -), nothing a link could hide in.
    static bool IsMailAddress(std::string_view address);
    // "mailto:" + address, with the subject percent-encoded.
    static std::string MailLink(std::string_view address, std::string_view subject);

    // The one address mail links may go to, a setting of the game (the support address). Anything that is
    // not a plain address is refused with a line and allows none.
    bool SetMailAddress(std::string address);
    const std::string& MailAddress() const { return mailAddress_; }
    // An allowed web or store link, or a mail link to MailAddress() with at most a subject.
    bool IsAllowedLink(std::string_view url) const;
    // Refused links are logged and give false.
    bool OpenURL(std::string_view url);

    // Kept inside the process unless the platform has a clipboard of its own.
    virtual std::string Clipboard() const { return clipboard_; }
    virtual void SetClipboard(std::string text) { clipboard_ = std::move(text); }

    // Without a check the network counts as reachable.
    void SetReachabilityCheck(std::function<bool()> check) { reachabilityCheck_ = std::move(check); }
    bool IsReachable() const { return !reachabilityCheck_ || reachabilityCheck_(); }

    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    bool HasFocus() const { return focused_; }
    // Raises FocusChanged() with the new state when it differs from the old one.
    void SetFocus(bool focused);
    CallbackList<bool>& FocusChanged() { return focusChanged_; }

protected:
    // Receives only links that passed IsAllowedUrl.
    virtual bool Launch(const std::string& url) = 0;

private:
    std::string identifier_{kDefaultIdentifier};
    std::string clipboard_;
    std::string mailAddress_;
    std::function<bool()> reachabilityCheck_;
    bool quitRequested_ = false;
    bool focused_ = true;
    CallbackList<bool> focusChanged_;
};

}  // namespace rw::platform
