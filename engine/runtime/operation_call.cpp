/*
 * Checks an authored operation call against the type registry while loading, so that running it
 * later needs just a test that the component still lives. Read resolves object, type, component
 * and operation in that order, and writes `out` once all have passed. A successful Read sets
 * exactly one of the two function pointers, which Run uses to choose the form of the call.
 */
#include "engine/runtime/operation_call.h"

#include <climits>
#include <string>

#include "engine/runtime/scene_object.h"

namespace engine {

bool OperationCall::Run() const {
  Component* target = m_target.Get();
  // Also covers a call that was never read: its target is null, so neither function pointer is
  // touched.
  if (!target) return false;
  if (m_withArgument) (*m_withArgument)(target, m_argument);
  else (*m_plain)(target);
  return true;
}

namespace {

// The pointer leads into `v` and lasts no longer than it; a missing member and one that is not
// text both give null.
const std::string* TextMember(const nlohmann::json& v, const char* key) {
  const auto it = v.find(key);
  return it != v.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

}  // namespace

bool FieldCodec<OperationCall>::Read(const nlohmann::json& v, OperationCall& out, LoadContext& context) {
  if (!v.is_object()) return false;
  const std::string* object = TextMember(v, "object");
  const std::string* component = TextMember(v, "component");
  const std::string* operation = TextMember(v, "operation");
  if (!object || !component || !operation) {
    context.Report("an operation call needs \"object\", \"component\" and \"operation\" texts");
    return false;
  }
  SceneObject* owner = context.FindObject(*object);
  if (!owner) return false;  // the context has reported the reference
  const TypeInfo* type = TypeRegistry::Find(*component);
  if (!type) {
    context.Report("an operation call names the unknown type '" + *component + "'");
    return false;
  }
  Component* target = nullptr;
  // Matches the exact registered type, so a component of a derived type does not count; if several
  // match, the last is taken.
  for (const auto& candidate : owner->Components())
    if (&candidate->Type() == type) target = candidate.get();
  if (!target) {
    context.Report("object '" + *object + "' has no " + *component + " for an operation call");
    return false;
  }
  const auto argument = v.find("argument");
  const bool hasArgument = argument != v.end();
  // The range is tested on 64 bits before narrowing to int: 3000000000 is an integer but above
  // INT_MAX, so it is refused.
  if (hasArgument &&
      (!argument->is_number_integer() || argument->get<int64_t>() < INT_MIN || argument->get<int64_t>() > INT_MAX)) {
    context.Report("the argument of " + *component + "." + *operation + " must be an integer");
    return false;
  }
  const auto plain = type->operations.find(*operation);
  const auto withArgument = type->intOperations.find(*operation);
  if (hasArgument ? withArgument == type->intOperations.end() : plain == type->operations.end()) {
    // Looks in the other table to give a more useful message: an operation registered with an int
    // but called without one "needs an argument" rather than being unknown.
    const bool otherForm = hasArgument ? plain != type->operations.end() : withArgument != type->intOperations.end();
    context.Report(otherForm
                       ? *component + "." + *operation + (hasArgument ? " takes no argument" : " needs an argument")
                       : *component + " has no operation '" + *operation + "'");
    return false;
  }
  // Clears a reused `out` first; Run prefers m_withArgument, so a leftover one would win over a
  // new plain call.
  out = OperationCall();
  out.m_target = target;
  if (hasArgument) {
    // Points into the type's own table, so that entry must outlive the call.
    out.m_withArgument = &withArgument->second;
    out.m_argument = argument->get<int>();
  } else {
    out.m_plain = &plain->second;
  }
  return true;
}

}  // namespace engine
