/*
 * Maps the cause of a failed write to its catalogue message: a full disk and an overlong name get
 * their own, any other cause gets the caller's.
 */
#include "document/write_failure.h"

namespace {
constexpr int messaggio_disco_pieno = 910;
constexpr int messaggio_nome_troppo_lungo = 911;
} // namespace

int write_failure_message(WriteFailure why, int otherwise) {
    switch (why) {
    case WriteFailure::disk_full:
        return messaggio_disco_pieno;
    case WriteFailure::name_too_long:
        return messaggio_nome_troppo_lungo;
    default:
        return otherwise;
    }
}
