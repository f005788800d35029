#pragma once

// One terminal of an old symbol variant (record 1111), in old units (0.025 mm, y downwards)
// relative to the symbol origin: its point, its four direction flags (non-zero: the terminal
// connects that way), four values kept as read, and the position of its connection text (0
// when the record gives none).
struct gfkanbindung {
    int x = 0;
    int y = 0;
    int up = 0;
    int right = 0;
    int down = 0;
    int left = 0;
    int reserved = 0;
    int values[4] = {0, 0, 0, 0};
    int textX = 0;
    int textY = 0;

    // Number of direction flags set.
    int flagCount() const { return (up != 0) + (right != 0) + (down != 0) + (left != 0); }
};

// The order of the terminals of a variant: by x, then by y, or (for the standard symbol
// library) no order at all, so that terminals keep the order of the file.
class V5TerminalOrder {
public:
    explicit V5TerminalOrder(bool bSorted = true) : m_bSorted(bSorted) {}
    bool operator()(const gfkanbindung& a, const gfkanbindung& b) const
    {
        if (!m_bSorted)
            return false;
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    }

private:
    bool m_bSorted;
};
