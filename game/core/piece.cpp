/*
 * Gives the renderer the selected material once, at start; without one it keeps its own.
 */
#include "game/core/piece.h"

void Piece::OnStart() {
  if (_renderer && _data && _data->GetSelectedMaterial()) _renderer->SetSharedMaterial(_data->GetSelectedMaterial());
}

ENGINE_REGISTER_COMPONENT(Piece)
