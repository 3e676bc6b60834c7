#pragma once
// What the robot edit dialogs' tests share: a document of a few actuators in the 3D view, the
// names of the parts in use and whether the scene draws a robot.
#include <gtest/gtest.h>
#include <string>
#include <vector>

class RobotEditTest : public ::testing::Test {
  protected:
    // English, grid step 8, the 3D view, no undo step yet; the circuit's actuators are two
    // cylinders, a lamp and a motor icon.
    void SetUp() override;
    void TearDown() override;
    static void circuito();
};

// The names of every box and plate in use.
std::vector<std::string> nomi_parti();
// Whether the 3D scene draws robot slot i.
bool in_scena(int i);
