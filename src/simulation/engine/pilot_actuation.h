#pragma once
// Air-piloted valves switch from the signals at their pilot ports: a double-pilot valve keeps its
// position between signals, a single pilot against a spring returns at once, a three-position
// valve with pilots and centring springs goes to the side that is piloted.

// Every valve slot in order.
void aziona_valvole_pneumatiche();
