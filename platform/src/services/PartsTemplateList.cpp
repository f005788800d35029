#include "PartsTemplateList.h"

#include <attrlib/EPropertyList.h>
#include <projmodel/DMFctDefTag.h>
#include <projstore/Q7DatabaseFile.h>

#include <cstddef>
#include <cstdint>

namespace {

using Bytes = nlohmann::json::binary_t;

// The subtype of the compact list among the binary values of the model store ("PT").
constexpr std::uint64_t kCompactSubtype = 0x5054;

// Numbers are written in seven-bit groups, the lowest first, with the sign in the lowest bit
// (0, -1, 1, -2 … become 0, 1, 2, 3 …), so that the small numbers of tags and properties take a
// byte or two.
void putNumber(Bytes& out, long long value)
{
    unsigned long long rest =
        value < 0 ? (~static_cast<unsigned long long>(value) << 1) | 1u : static_cast<unsigned long long>(value) << 1;
    while (rest >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(rest | 0x80));
        rest >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(rest));
}

// Reads the compact list front to back. The list is written by append alone; a list that ends
// early reads as ending there.
class Reader {
public:
    explicit Reader(const Bytes& bytes) : m_at(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    bool atEnd() const { return m_at >= m_end; }

    long long number()
    {
        unsigned long long value = 0;
        for (int shift = 0; m_at < m_end && shift < 64; shift += 7) {
            const std::uint8_t byte = *m_at++;
            value |= static_cast<unsigned long long>(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                break;
        }
        return (value & 1u) ? static_cast<long long>(~(value >> 1)) : static_cast<long long>(value >> 1);
    }

    nlohmann::json value()
    {
        const std::size_t length = static_cast<std::size_t>(number());
        const std::uint8_t* start = m_at;
        m_at = length > static_cast<std::size_t>(m_end - m_at) ? m_end : m_at + length;
        return nlohmann::json::from_msgpack(start, m_at, true, false);
    }

private:
    const std::uint8_t* m_at;
    const std::uint8_t* m_end;
};

void putTemplate(Bytes& out, const DMFctDefTag& tag, const EPropertyList& properties)
{
    putNumber(out, tag.getCategory());
    putNumber(out, tag.getGroup());
    putNumber(out, tag.getID());
    putNumber(out, static_cast<long long>(properties.size()));
    std::vector<std::uint8_t> value;
    for (const EPropertyList::Entry& entry : properties) {
        putNumber(out, entry.first.getId());
        putNumber(out, entry.first.getIndex());
        putNumber(out, entry.second.getPropertyType());
        value.clear();
        nlohmann::json::to_msgpack(entry.second.toJson(), value);
        putNumber(out, static_cast<long long>(value.size()));
        out.insert(out.end(), value.begin(), value.end());
    }
}

// One template of the compact list: its tag, and each property as its description, its type and
// its value as the file holds them; visit(tag, properties) is called once per template.
struct StoredProperty {
    EPropDescr descr;
    unsigned short type = 0;
    nlohmann::json value;
};

template <class Visit> void readTemplates(const Bytes& bytes, Visit visit)
{
    Reader in(bytes);
    std::vector<StoredProperty> properties;
    while (!in.atEnd()) {
        const auto category = static_cast<std::int16_t>(in.number());
        const auto group = static_cast<std::int16_t>(in.number());
        const auto id = static_cast<std::int16_t>(in.number());
        properties.resize(static_cast<std::size_t>(in.number()));
        for (StoredProperty& property : properties) {
            const auto propertyId = static_cast<std::uint16_t>(in.number());
            property.descr = EPropDescr(propertyId, static_cast<std::int16_t>(in.number()));
            property.type = static_cast<unsigned short>(in.number());
            property.value = in.value();
        }
        visit(DMFctDefTag(category, group, id), properties);
    }
}

// The JSON object of one template, as the file holds it.
nlohmann::json templateJson(const std::string& tag, nlohmann::json properties)
{
    nlohmann::json entry = nlohmann::json::object();
    entry["tag"] = tag;
    entry["properties"] = std::move(properties);
    return entry;
}

// The file's form of the compact list: a JSON array of template objects.
nlohmann::json fileForm(const Bytes& bytes)
{
    nlohmann::json list = nlohmann::json::array();
    readTemplates(bytes, [&list](const DMFctDefTag& tag, const std::vector<StoredProperty>& properties) {
        nlohmann::json entries = nlohmann::json::array();
        for (const StoredProperty& property : properties) {
            nlohmann::json entry = nlohmann::json::object();
            entry["prop"] = property.descr.toKey();
            entry["type"] = property.type;
            entry["value"] = property.value;
            entries.push_back(std::move(entry));
        }
        list.push_back(templateJson(tag.getAsString().toUtf8(), std::move(entries)));
    });
    return list;
}

// A template of a list read from the file.
PartsTemplate templateOf(const nlohmann::json& entry)
{
    PartsTemplate t;
    if (entry.is_object() && entry.contains("tag") && entry["tag"].is_string())
        t.tag = DMFctDefTag(EString::fromUtf8(entry["tag"].get<std::string>()));
    if (entry.is_object() && entry.contains("properties"))
        t.properties = EPropertyList::fromJson(entry["properties"]);
    return t;
}

bool isCompact(const nlohmann::json& list)
{
    return list.is_binary() && list.get_binary().has_subtype() && list.get_binary().subtype() == kCompactSubtype;
}

// The file holds the compact list in its JSON form.
const bool s_fileForm = (Q7DatabaseFile::setBinaryView(kCompactSubtype, &fileForm), true);

} // namespace

nlohmann::json PartsTemplateList::empty() { return nlohmann::json::binary({}, kCompactSubtype); }

void PartsTemplateList::append(nlohmann::json& list, const DMFctDefTag& tag, const EPropertyList& properties)
{
    if (list.is_array()) {
        list.push_back(templateJson(tag.getAsString().toUtf8(), properties.toJson()));
        return;
    }
    if (!isCompact(list))
        list = empty();
    putTemplate(list.get_binary(), tag, properties);
}

std::vector<PartsTemplate> PartsTemplateList::templatesOf(const nlohmann::json& list)
{
    std::vector<PartsTemplate> templates;
    if (list.is_array()) {
        for (const nlohmann::json& entry : list)
            templates.push_back(templateOf(entry));
    } else if (isCompact(list)) {
        readTemplates(
            list.get_binary(), [&templates](const DMFctDefTag& tag, const std::vector<StoredProperty>& properties) {
                PartsTemplate t;
                t.tag = tag;
                for (const StoredProperty& property : properties)
                    t.properties.setProperty(property.descr, EPropertyValue::fromJson(property.value, property.type));
                templates.push_back(std::move(t));
            });
    }
    return templates;
}
