#pragma once
// Base of the gameplay module's value bars: a fraction and a refresh that subclasses fill in.

#include "platform/core/Component.h"

class ValueBar : public engine::Cloneable<ValueBar> {
  public:
    float m_Value = 0;  // a fraction, 0 to 1

    // Does nothing here.
    virtual void Fresh(float valueNum) { (void)valueNum; }
};
