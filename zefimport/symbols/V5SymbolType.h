#pragma once

// The classification of an old symbol (0 to 30) that chooses the host symbol type, the
// placement type, the default layer and the texts of its variants. The values have no names
// of their own: the tables that use them list them by number.
enum V5SymbolType : int {};
