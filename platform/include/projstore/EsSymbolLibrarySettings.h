#pragma once
// The settings a new symbol-library database is created with (the host's defaults).
class EsSymbolLibrarySettings {
public:
    EsSymbolLibrarySettings() = default;
};
