#pragma once
// IPartsManagement: the host interface "PartsManagement", the parts database of the host
// installation. Articles are keyed by part number and variant; each has properties and an
// ordered list of function templates. Every object the host hands out works on the same
// parts database (see PartsDatabase).

#include <appshell/IAfInterface.h>
#include <corekit/EString.h>

class DMFctDefTag;
class EPropDescr;
class EPropertyList;
class EPropertyValue;

class IPartsManagement : public IAfInterface {
public:
    ~IPartsManagement() override = default;

    // Whether an article with this part number and variant exists.
    virtual bool articleExists(const EString& partNumber, const EString& variant) = 0;
    // Creates the article with these properties; an existing article gets these properties in
    // place of its own (its templates stay).
    virtual bool createArticle(const EString& partNumber, const EString& variant, const EPropertyList& properties) = 0;
    // Writes these properties onto an existing article (others stay); false when it does not
    // exist. The number is recorded with the call.
    virtual bool updateArticle(const EString& partNumber, const EString& variant, const EPropertyList& properties,
                               int number) = 0;
    // Appends a function template to an existing article; the first template of an article
    // (firstTemplate true) replaces the templates the article had. False when it does not exist.
    virtual bool addTemplate(const EString& partNumber, const EString& variant, const DMFctDefTag& tag,
                             const EPropertyList& templateProperties, bool firstTemplate) = 0;
    // The value of one property of an article (such as its kind, 22041); false, with the value
    // untouched, when the article does not exist or does not have the property. It reads and
    // changes nothing, so it is not part of the record of calls.
    virtual bool getArticleProperty(const EString& partNumber, const EString& variant, const EPropDescr& property,
                                    EPropertyValue& value) = 0;
};
