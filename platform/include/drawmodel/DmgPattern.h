#pragma once
// A fill pattern; the default-made pattern is the solid fill.
class DmgPattern {
public:
    DmgPattern() = default;
    int getStyle() const { return m_iStyle; }
    void setStyle(int iStyle) { m_iStyle = iStyle; }

private:
    int m_iStyle = 0;
};
