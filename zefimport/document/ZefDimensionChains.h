#pragma once

#include <list>

class ZefBaseComponent;
class ZefBaseDocument;
class ZefBemassung;

// The dimension pass of a document's finish: the deferred dimensions that line up
// with a chain start become one host dimension group each, built through the host
// interface "IXDimDMHandleBuilder"; every dimension left over is drawn on its own,
// as a line and (for -111) a text on layer 107 inside a group of its own.
// The components stay owned by the document, which deletes them afterwards.
class ZefDimensionChains {
public:
    // Works off the deferred components of the document in list order; components
    // that are no dimensions are passed over.
    static void process(ZefBaseDocument& document, const std::list<ZefBaseComponent*>& deferred);

    // Whether member M lies in direction d of chain start S (0 right, 1 up, 2 left,
    // 3 down on the page; old y grows downwards).
    static bool liesInDirection(const ZefBemassung& start, const ZefBemassung& member, int d);
};
