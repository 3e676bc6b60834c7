#pragma once
// Fixed tables inside records (outlines, corner lists, text tables). Each table gets an indexed
// getter (and one by reference) and setter; an index outside the table reads a default value and writes nothing, so a
// slot number taken from a document can never reach past the end of a record.
#include <array>

#include "model/record.h"

#define QV_TABLE(type, name, size)                                                                           \
  public:                                                                                                    \
    static constexpr int dimensione_##name = (size);                                                         \
    type get_##name(int i) const {                                                                           \
        return (i >= 0 && i < (size)) ? name##_[static_cast<std::size_t>(i)] : type{};                       \
    }                                                                                                        \
    /* The same without a copy, for loops that run every tick: valid while the record lives. */             \
    const type& leggi_##name(int i) const {                                                                  \
        static const type nessuno{};                                                                         \
        return (i >= 0 && i < (size)) ? name##_[static_cast<std::size_t>(i)] : nessuno;                      \
    }                                                                                                        \
    void set_##name(const type& value, int i) {                                                              \
        if (i >= 0 && i < (size)) name##_[static_cast<std::size_t>(i)] = value;                              \
    }                                                                                                        \
                                                                                                             \
  private:                                                                                                   \
    std::array<type, (size)> name##_ {}
