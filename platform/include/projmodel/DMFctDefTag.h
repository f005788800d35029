#pragma once
// A function-definition tag: category, group and number, written "a.b.c".
#include <corekit/EString.h>

#include <cstdint>

class DMFctDefTag {
public:
    DMFctDefTag() = default;
    DMFctDefTag(std::int16_t sCategory, std::int16_t sGroup, std::int16_t sId)
        : m_sCategory(sCategory), m_sGroup(sGroup), m_sId(sId)
    {}
    // From a text "a.b.c"; missing or non-numeric parts read as 0.
    explicit DMFctDefTag(const EString& text);

    std::int16_t getCategory() const { return m_sCategory; }
    std::int16_t getGroup() const { return m_sGroup; }
    std::int16_t getID() const { return m_sId; }
    void setCategory(std::int16_t s) { m_sCategory = s; }
    void setGroup(std::int16_t s) { m_sGroup = s; }
    void setID(std::int16_t s) { m_sId = s; }
    void setFctDefTag(std::int16_t a, std::int16_t b, std::int16_t c) { m_sCategory = a, m_sGroup = b, m_sId = c; }

    // Every tag but the empty one (0.0.0) is valid.
    bool isValidTag() const { return m_sCategory != 0 || m_sGroup != 0 || m_sId != 0; }
    bool isValid() const { return isValidTag(); }
    EString getAsString() const;
    // Main craft of the category: 2 (fluid power) for the fluid categories, 1 for all others.
    int getMainCraft() const;
    // Overrides the main craft of a category (tests); -1 restores the built-in answer.
    static void setMainCraftOfCategory(std::int16_t sCategory, int iCraft);

    // The article function definition of a function (its definition def) whose device's main
    // function has this tag, computed into def. The parts management knows the device by its
    // article: the first article of the parts database (by part number, then variant) that has
    // a function template of this tag. A function without a definition of its own (def not
    // valid) takes the definition of that article's first template; one with a definition takes
    // that of the article's first template of its own category. Without such an article or
    // template (or without a parts database) def stays as it is.
    void computeArticleFctDefTag(DMFctDefTag& def) const;

    bool operator==(const DMFctDefTag& o) const
    {
        return m_sCategory == o.m_sCategory && m_sGroup == o.m_sGroup && m_sId == o.m_sId;
    }
    bool operator!=(const DMFctDefTag& o) const { return !(*this == o); }
    bool operator<(const DMFctDefTag& o) const
    {
        if (m_sCategory != o.m_sCategory)
            return m_sCategory < o.m_sCategory;
        if (m_sGroup != o.m_sGroup)
            return m_sGroup < o.m_sGroup;
        return m_sId < o.m_sId;
    }

private:
    std::int16_t m_sCategory = 0;
    std::int16_t m_sGroup = 0;
    std::int16_t m_sId = 0;
};
