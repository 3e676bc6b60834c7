#pragma once
// The dialogs of the 3D work cell: new and edit robots, conveyors, feeders and unloaders, and
// the 3D background colour.
#include "elements/cell/background_3d_form.h"
#include "elements/cell/cartesian_robot_edit_form.h"
#include "elements/cell/cartesian_robot_form.h"
#include "elements/cell/conveyor_edit_form.h"
#include "elements/cell/conveyor_form.h"
#include "elements/cell/cylindrical_robot_edit_form.h"
#include "elements/cell/cylindrical_robot_form.h"
#include "elements/cell/device_edit_forms.h"
#include "elements/cell/feeder_form.h"
#include "platform/forms/form.h"


extern FormOnDemand<Tcartesiano_edit> cartesiano_edit;
extern FormOnDemand<Tcilindrico_edit> cilindrico_edit;
extern FormOnDemand<Ttrasp_edit> trasp_edit;
extern FormOnDemand<Talimentatore_edit> alimentatore_edit;
extern FormOnDemand<Tedit_scarico> edit_scarico;
