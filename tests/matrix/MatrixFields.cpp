/*
 * Turns the fields a row lists into the comma-separated letters that the matrix's runner reads.
 * The constructors of Field and Fields reject impossible lists by throwing, so letters() joins
 * without checking again. The joined text goes through kept(), which gives it an address that
 * lasts for the run.
 */
#include "MatrixFields.h"

#include <mutex>
#include <stdexcept>
#include <unordered_set>

namespace matrix {

Field::Field(Kind kind, std::string value, int count, bool repeats)
    : m_kind(kind), m_value(std::move(value)), m_count(count), m_repeats(repeats)
{
    if (m_kind == Kind::Fixed && m_value.find(',') != std::string::npos)
        throw std::invalid_argument("the fixed value '" + m_value + "' holds a comma, which would end its field");
    if (m_count < 1)
        throw std::invalid_argument("a field stands at least once");
}

std::string Field::letters() const
{
    // Indexed by the value of Kind, so the order here must match the enum's.
    static const char* const letters[] = {"t", "l", "s", "g", "n", "r", "d", "f", "="};
    const std::string one = letters[static_cast<int>(m_kind)] + (m_kind == Kind::Fixed ? m_value : std::string());
    if (m_repeats)
        return one + "*";
    std::string all = one;
    for (int i = 1; i < m_count; ++i)
        all += "," + one;
    return all;
}

Field text() { return Field(Field::Kind::Text); }
Field texts(int count) { return Field(Field::Kind::Text, std::string(), count); }
Field language() { return Field(Field::Kind::Language); }
Field splitText() { return Field(Field::Kind::Split); }
Field word() { return Field(Field::Kind::Word); }
Field number() { return Field(Field::Kind::Number); }
Field numbers(int count) { return Field(Field::Kind::Number, std::string(), count); }
Field real() { return Field(Field::Kind::Real); }
Field time() { return Field(Field::Kind::Time); }
Field file() { return Field(Field::Kind::File); }
Field fixed(const std::string& value) { return Field(Field::Kind::Fixed, value); }

Field repeated(const Field& field)
{
    if (field.kind() == Field::Kind::Fixed)
        throw std::invalid_argument("a fixed value does not repeat");
    // The count falls back to 1: repeated(texts(2)) reads "t*", not "t,t*".
    return Field(field.kind(), field.value(), 1, true);
}

Fields::Fields(std::initializer_list<Field> fields) : Fields(std::vector<Field>(fields)) {}

Fields::Fields(std::vector<Field> fields) : m_fields(std::move(fields))
{
    // Adding 1 to i, not taking 1 from size(), keeps an empty list from wrapping round.
    for (std::size_t i = 0; i + 1 < m_fields.size(); ++i)
        if (m_fields[i].repeats())
            throw std::invalid_argument("only the last field of a record repeats");
}

const char* Fields::letters() const
{
    std::string all;
    for (const Field& field : m_fields)
        all += (all.empty() ? "" : ",") + field.letters();
    // The local string ends here, so its own c_str() would dangle.
    return kept(all);
}

Fields Fields::then(const Fields& more) const
{
    std::vector<Field> all = m_fields;
    all.insert(all.end(), more.m_fields.begin(), more.m_fields.end());
    // The constructor checks the joined list anew: a repeated last field here throws once MORE
    // adds a field.
    return Fields(std::move(all));
}

const char* kept(const std::string& text)
{
    static std::mutex guard;
    static std::unordered_set<std::string> texts;
    const std::lock_guard<std::mutex> lock(guard);
    // Set elements stay put when the table grows, so earlier pointers hold; equal texts share one.
    return texts.insert(text).first->c_str();
}

} // namespace matrix
