/*
 * Deactivates its own object a set delay after each enable, which makes it reusable.
 */
#include "combat/ReturnToPool.h"

#include "platform/GameObject.h"

namespace rw {

void ReturnToPool::OnEnable() { StartCoroutine(DeactivateLater()); }

platform::Routine ReturnToPool::DeactivateLater() {
    co_await platform::WaitForSeconds(delay);
    gameObject()->SetActive(false);
}

}  // namespace rw
