// Every custom control on the sheet, in each of its states (normal, hover,
// pressed, focused, disabled, toggled, dragged, as the control has them).
#pragma once

class Sheet;

void AddControlSections(Sheet& sheet);
