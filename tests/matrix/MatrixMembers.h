// The members of a family as the parameters of a matrix test, named after the family and the
// member ("component_minus91", "form_25", "symbol_5_type1") and shown by what they are.
#pragma once

#include "MatrixTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace matrix {

struct FamilyMember {
    const Family* family;
    Member member;
};

// How a member shows in a test's description (--gtest_list_tests, a failure): its family, number
// and type, and what the member is.
inline void PrintTo(const FamilyMember& member, std::ostream* out)
{
    *out << member.family->name << " " << member.member.number;
    if (member.member.type)
        *out << " type " << member.member.type;
    if (*member.member.note)
        *out << " (" << member.member.note << ")";
}

inline std::string caseName(const ::testing::TestParamInfo<FamilyMember>& info)
{
    const int n = info.param.member.number;
    std::string family = info.param.family->name;
    std::replace(family.begin(), family.end(), ' ', '_');
    return family + "_" + (n < 0 ? "minus" : "") + std::to_string(n < 0 ? -n : n) +
           (info.param.member.type ? "_type" + std::to_string(info.param.member.type) : "");
}

inline std::vector<FamilyMember> membersOf(const Family& family)
{
    std::vector<FamilyMember> all;
    for (const Member& member : family.members)
        all.push_back({&family, member});
    return all;
}

} // namespace matrix
