#pragma once
// Where the mouse operates a manual device of the running circuit, and the mouse events the window
// system would deliver to the sheet. Shared by the examples' tests and the manuals' pictures.
#include <QEvent>
#include <QPoint>
#include <QRect>
#include <string>

// The paint-box pixel where a press operates the named device: a push-button valve, lever
// (three-position ones too), push-button contact or PLC push-button by its name, or a flow
// regulator by its kind ("far_nc").
// (-1, -1) when there is no such device or no pixel operates it.
QPoint press_point(const std::string& name);
// The paint-box pixels where a press operates the named device, as the smallest rectangle holding
// them (empty when none does), and whether a press at one pixel does.
QRect press_area(const std::string& name);
bool press_operates(const std::string& name, QPoint p);

// Sends a mouse event with the left button to the sheet at a paint-box pixel.
void send_mouse(QEvent::Type t, QPoint p, Qt::MouseButtons held);
