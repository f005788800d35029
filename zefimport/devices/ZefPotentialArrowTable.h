#pragma once
// The directions of potential arrows: the property-instance set each direction starts from,
// and where the connection breaker sits beside an arrow of a symbol number and direction.

#include <cstddef>

struct ZefPotentialArrowDirectionRow {
    int iDirection;
    int iSetBase; // the predefined property-instance set before the offset of record 284
};

extern const ZefPotentialArrowDirectionRow g_zefPotentialArrowDirectionTable[];
extern const std::size_t g_zefPotentialArrowDirectionTableSize;

// The set base of a direction (1 for a direction without a row).
int zefPotentialArrowSetBase(int iDirection);

struct ZefConnectionBreakerRow {
    int iFromSymbol;
    int iToSymbol;
    int iDirection;
    double dX; // offset from the arrow in millimetres
    double dY;
};

extern const ZefConnectionBreakerRow g_zefConnectionBreakerTable[];
extern const std::size_t g_zefConnectionBreakerTableSize;

// The row of an arrow's symbol number and direction; null when the arrow gets no breaker.
const ZefConnectionBreakerRow* zefConnectionBreakerOf(int iSymbolNumber, int iDirection);
