#pragma once
// The old text-size codes: the text height and character width (mm) of each. The old project
// parameters size the texts of a layer by them as the texts of a page do.

// The text height of an old size code: codes 2 to 8 have their own, any other 1.3 mm.
double zefTextHeightOfSize(int size);
// The character width of an old size code: codes 2 to 8 have their own, any other 0.8702 mm.
double zefCharWidthOfSize(int size);
