#pragma once
// Reading the cell blocks of one document text. The line walker hands over the cell tag lines, the
// settings tags that end a cell block, every "risorse" line and every line of a cell block.
//
// A check walk (`checking_only` set) reads each part and robot into a scratch record, writes
// nothing, refuses a robot's line or a part's block given twice, and at its end checks the text as
// a whole: every part block names its part, every part belongs to one robot of the text and to
// one only, every part a robot names is in the text, no two robots bear one name, and no part
// takes the slot of a conveyor, feeder or unloader body of the same text. On Import it also gives
// each robot, box part and plate a free slot of the open document, which the reading walk then
// uses for every reference (the robots' part fields, the owner numbers of the bases, jaw 1's
// robot).
// The reading walk clears each part's slot at its "risorse" line and reads the part into it.
#include <array>
#include <string>

#include "model/record.h"
#include "model/store.h"

class CellFields;

// An Import whose robots do not fit: no free slot left, or a robot name in use.
constexpr int message_cell_import_full = 920;
constexpr int message_robot_name_in_use = 921;

class CellWalk {
  public:
    CellWalk();
    CellWalk(const CellWalk&) = delete;
    CellWalk& operator=(const CellWalk&) = delete;

    void tag(const std::string& t);       // a cell tag, or a settings tag that ends a cell block
    void header(const std::string& riga); // a line beginning "risorse"
    void line(const std::string& riga);   // any other line of a cell block
    void finish();                        // the end of the text

  private:
    // A part's line into its record: the scratch one while checking, else its slot of the tables,
    // cleared first when the line opens the part.
    void read_part(const CellFields& c, bool apre);

    bool checking_;
    std::string tag_;
    std::string header_tag_; // the tag the last "risorse" line stood under
    int file_slot_ = 0;      // the slot it named
    cilindro3D box_;         // scratch records of the check
    std::string box_text_;
    piastra plate_;
    float plate_value_ = 0.0f;
};

// A conveyor, feeder or unloader line of the text being checked takes this body or table slot.
void note_device_body(int slot);
void note_device_plate(int slot);
// A feeder line of the text being checked is driven by `attuatore`: one cylinder drives one
// feeder at most (the feeder dialog refuses a second), so a second one refuses the text.
void note_feeder_actuator(const std::string& attuatore);

// After reading: each cylindrical robot read takes the suffix names of its parts.
void name_read_cylindrical_robots();
