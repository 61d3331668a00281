#pragma once
// The kinds of token that JsonReader reports, in the order (and with the values) the
// mapper and the gameplay module rely on.

#include <cstdint>

enum class JsonToken : int32_t {
    None = 0,
    ObjectStart = 1,
    PropertyName = 2,
    ObjectEnd = 3,
    ArrayStart = 4,
    ArrayEnd = 5,
    Int = 6,
    Long = 7,
    Double = 8,
    String = 9,
    Boolean = 10,
    Null = 11,
};
