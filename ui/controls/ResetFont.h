#pragma once
// Holds a font for the gameplay module to read; it does nothing itself.

#include <memory>

#include "platform/core/Component.h"
#include "platform/ui/Font.h"

class ResetFont : public engine::Cloneable<ResetFont> {
  public:
    std::shared_ptr<engine::Font> m_Font;
};
