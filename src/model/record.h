/*
 * Two macros generate a record field inside a class body: a const getter returning a reference to
 * the member, a setter taking a const reference, and the member itself.
 */
#pragma once
// Record classes keep one private member per field with one get and one set accessor, named
// get_<field> and set_<field>. QV_FIELD declares all three in one line.
#include <cstdint>
#include <string>

using u8 = std::uint8_t;

// The expansion ends under private:, so a member written after it without its own label is
// private. `{}` gives 0 for numbers and an empty string.
#define QV_FIELD(type, name)                                                                       \
public:                                                                                            \
    const type& get_##name() const { return name##_; }                                             \
    void set_##name(const type& value) { name##_ = value; }                                        \
                                                                                                   \
private:                                                                                           \
    type name##_ {}

// Like QV_FIELD, but the member is brace-initialized with `init`.
#define QV_FIELD_INIT(type, name, init)                                                            \
public:                                                                                            \
    const type& get_##name() const { return name##_; }                                             \
    void set_##name(const type& value) { name##_ = value; }                                        \
                                                                                                   \
private:                                                                                           \
    type name##_ { init }
