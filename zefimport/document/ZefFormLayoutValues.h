#pragma once

#include "document/ZefSonderTextLayoutTable.h"

#include <optional>

// The table layout of a form as its special texts give it: table start,
// column step, counts and sizes, positions and the flags that say which of
// them were given. The form reads them when it builds its table.
class ZefFormLayoutValues {
public:
    double m_dTableStartX = 0.0; // x of the table start point, mm
    double m_dColumnStep = 0.0;
    int m_iTableDirection = 0;
    int m_iFirstCount = 0;
    double m_dFirstSize = 0.0;
    int m_iSecondCount = 0;
    double m_dSecondSize = 0.0;
    int m_iNumberValue = 0;
    double m_dHeightValue = 0.0;
    double m_dTextSizeValue = 0.0;
    int m_aiColumnCount[4] = {0, 0, 0, 0};
    double m_adColumnSize[4] = {0.0, 0.0, 0.0, 0.0};
    int m_iFirstRow = 0;
    // What the positions targets measure (ZefLayoutTarget::XOrigin and the targets beside it):
    // the x positions from the x origin, the table height from the y origin.
    double m_dFirstXPos = 0.0;
    double m_dSecondXPos = 0.0;
    double m_dYPos = 0.0; // the table height
    bool m_bDirectValuesGiven = false;
    bool m_bColumnValuesGiven = false;
    bool m_bPositionsGiven = false;
    bool m_bSecondValuesGiven = false;
    bool m_bFirstCountFixed = false;
    bool m_bNoTableHeader = false;

    // Corner texts (-2500/-2502, -2504/-2505) and the marker texts
    // (-2501, -2503) that are drawn the first time only.
    bool m_bFirstCornerSet = false;
    double m_dFirstCornerX = 0.0;
    double m_dFirstCornerY = 0.0;
    bool m_bSecondCornerSet = false;
    double m_dSecondCornerX = 0.0;
    double m_dSecondCornerY = 0.0;
    bool m_bMarker2501Seen = false;
    bool m_bMarker2503Seen = false;

    // What a layout text read from its own text: the whole number before "=",
    // the decimal number before "=", the whole number after the first ",".
    // An empty optional is a value that is missing; the target then keeps its
    // value. A value text that is no number reads as 0.
    struct Reading {
        std::optional<long> whole;
        std::optional<double> decimal;
        std::optional<long> secondWhole;
    };

    // Writes one layout text standing at (px, py) mm on a form of the given
    // host document type: its target does all it does (ZefFormLayoutValues.cpp
    // has one row per target), then the row's flags are raised. Answers true
    // when the text is fully handled and nothing is to be drawn.
    bool apply(const ZefLayoutNumberRow& row, const Reading& value, double px, double py, int documentType);

    // The corner and marker texts: answers true when the text is not drawn.
    // Any other number answers false and changes nothing.
    bool applyCornerText(int number, double px, double py);

private:
    // What the row says was given.
    void applyFlags(unsigned flags);
};
