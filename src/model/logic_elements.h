#pragma once
// Creating logic elements: the family limits of the logic dialog, the shared timer numbering and
// the sequencer's step count. Every refusal is reported by message number (model/notify.h).
#include <string>
#include <string_view>

class logico;

enum class LogicFamily { gates, memories, sequencer, counters, timers, other };

bool is_plc_timer_kind(const std::string& tipo); // "ton", "tof", "rto"
bool is_delay_kind(const std::string& tipo);     // pneumatic and electric timers
LogicFamily logic_family(const std::string& tipo);

// Message shown when the family is full (470..474); 0 for `other`.
int family_limit_message(LogicFamily family);
// Elements of the family in use, as the limit counts them (gates: only the six basic kinds).
int count_family(LogicFamily family);
// True while the family takes one more element.
bool family_has_room(LogicFamily family);

// First slot of `logici` whose `presente` is 0, from 1; 0 when every slot is in use.
int first_free_logic_slot();
// Shown when every slot of `logici` is in use while the family is below its limit.
constexpr int messaggio_logici_esauriti = 830;

// Takes the lowest free timer number (two consecutive numbers n, n + 1 when `two` is set, keeping
// n) and marks it taken; 0 when none is free.
int take_timer_number(bool two);
// Gives a number back (and the next one when `two` is set); numbers outside 1..99 are ignored.
void release_timer_number(int n, bool two);
// The commands that make a relay coil a timer coil, which holds a timer number (two numbers for
// "timer_doppio").
bool is_timer_coil_command(std::string_view comando);

// The step count typed for a new sequencer: 1 becomes 2; more than 30 is refused with message 481,
// an empty, zero or non-numeric entry with message 482. Returns 0 when refused.
int sequencer_steps_from_entry(const std::string& entry);

// The message that refuses a new element of the kind (family full, no free slot, no free timer
// number), 0 when it can be made. Shows nothing and changes nothing.
int logic_creation_refusal(const std::string& tipo);

// Puts a new element into the first free slot: family limit, free slot and (for timers) a free
// timer number are checked first, and a refusal is reported with the family's message (no free
// slot: 830; no free timer number: 791), leaving the store unchanged.
// The slot starts from the element as given (a reused slot keeps nothing of its old record); its
// label and step table start empty. Returns the slot, or 0.
int create_logic_element(const logico& element);
