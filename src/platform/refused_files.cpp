/*
 * Keeps one process-wide set of the paths whose last load was refused. Each load_noting_refusal
 * adds or drops its exact path string, and writers ask refused_when_read.
 */
#include "platform/refused_files.h"

#include <set>

namespace {

std::set<std::string> refused;

} // namespace

TextList::Load load_noting_refusal(const std::string& path, TextList& list, long long max_bytes) {
    const TextList::Load result = list.load_if_present(path, max_bytes);
    if (result == TextList::Load::refused)
        refused.insert(path);
    else
        refused.erase(path);
    return result;
}

bool refused_when_read(const std::string& path) { return refused.count(path) != 0; }

void forget_refused_files() { refused.clear(); }
