#pragma once
// Records left out of their arrays for a while: a slot left out reads as free to every reader (the
// writers, the checks) until its record is put back whole.
#include <functional>
#include <vector>

using Ripristini = std::vector<std::function<void()>>;

// Whether the record in `slot` of `array` is in use: a kind with a present flag while it is set,
// the others (cylinders, valves, the cell's devices) while they have a name.
template <auto& array> bool in_uso(int slot) {
    if (slot < 1 || slot >= static_cast<int>(array.size())) return false;
    const auto& e = array[static_cast<size_t>(slot)];
    if constexpr (requires { e.get_presente(); })
        return e.get_presente() == 1;
    else
        return !e.get_nome().empty();
}

// The record in `slot` of `array` left out, by the same rule as in_uso, until `r` puts it back.
template <auto& array> void nascondi(int slot, Ripristini& r) {
    if (slot < 1 || slot >= static_cast<int>(array.size())) return;
    auto& e = array[static_cast<size_t>(slot)];
    r.push_back([&e, com_era = e] { e = com_era; });
    if constexpr (requires { e.set_presente(0); })
        e.set_presente(0);
    else
        e.set_nome("");
}

// Puts back, last first, every record left out through it.
struct Rimessi {
    Ripristini r;
    Rimessi() = default;
    Rimessi(const Rimessi&) = delete;
    Rimessi& operator=(const Rimessi&) = delete;
    ~Rimessi() {
        for (auto k = r.rbegin(); k != r.rend(); ++k)
            (*k)();
    }
};
