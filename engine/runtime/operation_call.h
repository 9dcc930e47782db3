#pragma once
// A call of a registered operation of one component, written in template
// data, so that authored controls can do what their template says:
//
//   {"object": "Days/Day3", "component": "SignPanel", "operation": "Sign", "argument": 3}
//
// "object" names an object of the same template or scene as other
// references do (a path from the root, "" for the root itself, or "#id");
// the component is the one
// of that registered type on it; the operation is one its type registers
// (TypeBuilder::Operation), taking no argument or one int. "argument" is
// given exactly when the operation takes one. A call that names an unknown
// object, type or operation, or gets the argument wrong, is a mistake of the
// template, reported when it is built.
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/runtime/component.h"
#include "engine/runtime/field_codec.h"

namespace engine {

class OperationCall {
 public:
  // Runs the operation; false (and nothing happens) when its component is gone.
  bool Run() const;

  const Ref<Component>& Target() const { return m_target; }

 private:
  friend struct FieldCodec<OperationCall>;

  Ref<Component> m_target;
  const std::function<void(void*)>* m_plain = nullptr;
  const std::function<void(void*, int)>* m_withArgument = nullptr;
  int m_argument = 0;
};

template <>
struct FieldCodec<OperationCall> {
  static bool Read(const nlohmann::json& v, OperationCall& out, LoadContext& context);
};

}  // namespace engine
