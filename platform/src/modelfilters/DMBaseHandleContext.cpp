#include <modelfilters/DMBaseHandleContext.h>

std::vector<std::pair<EString, EString>> DMBaseHandleContext::getRecordedParameters() const
{
    std::vector<std::pair<EString, EString>> parameters;
    if (!m_baseHandle.isNull()) {
        const std::string className = m_baseHandle.getClassName();
        const EString name = className == "DMProject" ? EString(L"project") : EString::fromUtf8(className);
        parameters.emplace_back(name, EString::number(static_cast<long long>(m_baseHandle.getObjectId())));
    }
    const std::vector<std::pair<EString, EString>> base = AfActionCallingContext::getRecordedParameters();
    parameters.insert(parameters.end(), base.begin(), base.end());
    return parameters;
}
