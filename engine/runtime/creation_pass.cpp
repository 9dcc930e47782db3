#include "engine/runtime/creation_pass.h"

#include "engine/runtime/runtime.h"

namespace engine {

void CreationPass::Complete() {
  // Activity first, so that inactive parts never see their creation-time enable.
  for (auto& [object, active] : m_activity) object->SetActive(active);
  m_activity.clear();
  std::vector<Ref<Component>> created(m_created.begin(), m_created.end());
  m_created.clear();
  for (const Ref<Component>& c : created)
    if (c) Runtime::Current().RunCreationHooks(*c);
}

}  // namespace engine
