// The functions that raise, fill or title a message take the name of its text, typed with the
// values the text holds and, to be told, with how it is told: a bare number, a severity beside the
// name, a text that is only a part, or another count of values does not compile. Checked here at compile time through
// the detection idiom (the functions are constrained, so that a refused call is no hard error), with the same calls
// with the right arguments detected as valid beside each, so that no check passes for a call that never compiles.

#include "frame/ZefErrorManager.h"
#include "frame/ZefFileAccess.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefOperationProgress.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefSeverity.h"
#include "frame/ZefTextNumber.h"

#include <corekit/EString.h>
#include <objhandles/BaseHandle.h>

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

namespace {

template <class, template <class...> class Op, class... Args> struct Detector : std::false_type {};
template <template <class...> class Op, class... Args>
struct Detector<std::void_t<Op<Args...>>, Op, Args...> : std::true_type {};
// Whether Op<Args...> is a valid expression.
template <template <class...> class Op, class... Args>
constexpr bool is_detected_v = Detector<void, Op, Args...>::value;

template <class... Args> using Tell = decltype(ZefMessages::tell(std::declval<Args>()...));
template <class... Args> using TallyTell = decltype(ZefMessageTally::tell(std::declval<Args>()...));
template <class... Args> using Text = decltype(ZefErrorManager::text(std::declval<Args>()...));
template <class... Args>
using SetSeverityFlag = decltype(std::declval<ZefErrorManager&>().setSeverityFlag(std::declval<Args>()...));
template <class... Args> using Title = decltype(ZefOperationProgress::title(std::declval<Args>()...));
template <class... Args>
using BeginPart = decltype(std::declval<ZefOperationProgress&>().beginPart(std::declval<Args>()...));
template <class... Args>
using AddMessage = decltype(std::declval<ZefProjectMessageManager&>().addMessage(std::declval<Args>()...));
template <class... Args> using ReportUnreadable = decltype(ZefFileAccess::reportUnreadable(std::declval<Args>()...));

using FileNotFound = decltype(ZefMessageId::FileNotFound);                             // one value
using ContactorFewerDesignations = decltype(ZefMessageId::ContactorFewerDesignations); // two
using FinishSummary = decltype(ZefMessageId::FinishSummary);                           // four
using ProgressFinishingProject = decltype(ZefMessageId::ProgressFinishingProject);     // none
using RecordNotConverted = decltype(ZefMessageId::RecordNotConverted);                 // a note of two
using TextWithoutTextRecord = decltype(ZefMessageId::TextWithoutTextRecord);           // a note of none
using At = ZefMessages::At;
using Severity = ZefSeverity;
using Values = std::vector<EString>;

// tell: the name and exactly the values of its text; how it is told comes with the name.
static_assert(is_detected_v<Tell, FileNotFound, EString>);
static_assert(is_detected_v<Tell, FileNotFound, const wchar_t*>);
static_assert(is_detected_v<Tell, ContactorFewerDesignations, EString, EString>);
static_assert(is_detected_v<Tell, At, RecordNotConverted, EString, EString>);
static_assert(is_detected_v<Tell, At, TextWithoutTextRecord>);
// ... a bare number of a text, a name without how it is told, or a number made a name
static_assert(!is_detected_v<Tell, unsigned, EString>);
static_assert(!is_detected_v<Tell, int, const wchar_t*>);
static_assert(!is_detected_v<Tell, ZefTextNumber<1>, EString>);
static_assert(!is_detected_v<Tell, At, ZefTextNumber<2>, EString, EString>);
// ... a severity beside the name: the kind is the name's alone
static_assert(!is_detected_v<Tell, FileNotFound, Severity, EString>);
static_assert(!is_detected_v<Tell, FileNotFound, int, EString>);
// ... another count of values, or the values of the old list
static_assert(!is_detected_v<Tell, FileNotFound>);
static_assert(!is_detected_v<Tell, FileNotFound, EString, EString>);
static_assert(!is_detected_v<Tell, ContactorFewerDesignations, EString>);
static_assert(!is_detected_v<Tell, FinishSummary, EString, EString, EString>);
static_assert(!is_detected_v<Tell, FinishSummary, Values>);
// ... a value that is no text
static_assert(!is_detected_v<Tell, FileNotFound, int>);
// ... a text that is only a part of others
static_assert(!is_detected_v<Tell, ProgressFinishingProject>);
static_assert(!is_detected_v<Tell, decltype(ZefMessageId::HoldsValue), EString>);
// A kind and a text are never given apart: the tally that sums kinds up takes them from tell only.
static_assert(
    !is_detected_v<TallyTell, ZefMessageTally::Kind, EString, ZefMessageTally::Where, ZefMessageTally::Sender>);
// The texts told at two kinds in the same words have a name for each.
static_assert(ZefMessageId::ImportFailed.number == ZefMessageId::ImportOfPartFailed.number);
static_assert(ZefMessageId::ImportFailed.told == ZefTold::FatalError &&
              ZefMessageId::ImportOfPartFailed.told == ZefTold::Error);
static_assert(ZefMessageId::FileMissing.told == ZefTold::FileNote &&
              ZefMessageId::CatalogueFileMissing.told == ZefTold::Error);

// text: the name and exactly its values, none for a text of none.
static_assert(is_detected_v<Text, ProgressFinishingProject>);
static_assert(is_detected_v<Text, ContactorFewerDesignations, EString, EString>);
static_assert(!is_detected_v<Text, unsigned>);
static_assert(!is_detected_v<Text, unsigned, Values>);
static_assert(!is_detected_v<Text, ProgressFinishingProject, EString>);
static_assert(!is_detected_v<Text, ContactorFewerDesignations, EString>);
static_assert(!is_detected_v<Text, ContactorFewerDesignations, Values>);

// setSeverityFlag: a severity; the host's status goes through severityOfHostStatus.
static_assert(is_detected_v<SetSeverityFlag, Severity>);
static_assert(!is_detected_v<SetSeverityFlag, int>);

// The progress titles: a name of one value, the name shown.
static_assert(is_detected_v<Title, FileNotFound, EString>);
static_assert(!is_detected_v<Title, unsigned, EString>);
static_assert(!is_detected_v<Title, ProgressFinishingProject, EString>);
static_assert(is_detected_v<BeginPart, decltype(ZefMessageId::ProgressReading)>);
static_assert(is_detected_v<BeginPart, decltype(ZefMessageId::ProgressReading), int>);
static_assert(!is_detected_v<BeginPart, unsigned>);
static_assert(!is_detected_v<BeginPart, unsigned, int>);
static_assert(!is_detected_v<BeginPart, ContactorFewerDesignations>);

// An entry of a project's message list: by its name, not its number.
static_assert(is_detected_v<AddMessage, ZefProjectEntry, EString, BaseHandle, BaseHandle>);
static_assert(!is_detected_v<AddMessage, int, EString, BaseHandle, BaseHandle>);

// A file that cannot be read: its reader's text of two values.
static_assert(is_detected_v<ReportUnreadable, EString, EString>);
static_assert(is_detected_v<ReportUnreadable, EString, EString, decltype(ZefMessageId::PlugCatalogueUnreadable)>);
static_assert(!is_detected_v<ReportUnreadable, EString, EString, unsigned>);
static_assert(!is_detected_v<ReportUnreadable, EString, EString, FileNotFound>);

// A name is made from a number only on purpose, and a name of one count is none of another.
static_assert(!std::is_convertible_v<unsigned, ZefTextNumber<1>>);
static_assert(std::is_constructible_v<ZefTextNumber<1>, unsigned>);
static_assert(!std::is_convertible_v<ZefTextNumber<1>, ZefTextNumber<2>>);
static_assert(!std::is_convertible_v<ZefTextNumber<1>, unsigned>);
static_assert(!std::is_convertible_v<int, ZefSeverity>);
static_assert(!std::is_convertible_v<ZefSeverity, int>);

TEST(MessageTypes, TheHostStatusBecomesASeverityOrNone)
{
    struct Case {
        int status;
        ZefSeverity severity;
    };
    const Case cases[] = {{1, ZefSeverity::Message},    {2, ZefSeverity::Warning}, {4, ZefSeverity::Error},
                          {5, ZefSeverity::FatalError}, {3, ZefSeverity::None},    {0, ZefSeverity::None},
                          {99, ZefSeverity::None},      {-1, ZefSeverity::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(severityOfHostStatus(c.status), c.severity);
    }
    for (ZefSeverity severity :
         {ZefSeverity::Message, ZefSeverity::Warning, ZefSeverity::Error, ZefSeverity::FatalError})
        EXPECT_EQ(severityOfHostStatus(hostSeverity(severity)), severity);
}

} // namespace
