// The skin's bitmaps on the sheet, each labelled with its number.
#pragma once

class Sheet;

void AddBitmapSections(Sheet& sheet);
