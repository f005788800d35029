#include "project/ZefFinishPassTable.h"

using C = ZefPassCondition;
using T = ZefPassTransaction;
using E = ZefPassErrors;
using P = ZefPassId;

const ZefFinishPassRow g_zefFinishPassTable[] = {
    {P::DeviceTemplates, L" [2]", C::Always, T::SharedOpen, E::Propagate, 0},
    {P::ArticleFunctionDefinitions, L" [3]", C::Always, T::SharedCommit, E::Propagate, 0},
    {P::PageCableData, L" [4]", C::Always, T::Own, E::Propagate, 0},
    {P::FormEvaluationBlocks, L" [5]", C::Always, T::Own, E::Propagate, 0},
    {P::ConnectionPairs, L" [6]", C::Always, T::None, E::Propagate, 0},
    {P::PlaceHolderSourcePages, L" [7]", C::Always, T::OwnWhenWork, E::Propagate, 0},
    {P::MainFunctionMerge, L" [8]", C::NotSuppressed, T::Own, E::Propagate, 0},
    {P::PairCrossReferences, L" [9]", C::NotSuppressed, T::Own, E::Propagate, 0},
    {P::FluidPairCrossReferences, L" [10]", C::NotSuppressed, T::Own, E::Propagate, 0},
    {P::MoveArticlesByName, L" [11]", C::NotSuppressed, T::Own, E::Propagate, 0},
    {P::PlaceHolderSources, L" [13]", C::NotSuppressed, T::Own, E::Propagate, 0},
    {P::CableCompositions, L" [14]", C::NotSuppressed, T::Own, E::Propagate, 0},
    {P::ConnectionDefinitionPoints, L" [15]", C::Always, T::None, E::Swallow, 0},
    {P::CableCreation, L" [16]", C::CreateCables, T::None, E::ReportHostFailure, 0},
    {P::MainFunctionTexts, L" [17]", C::TagTextsPresent, T::Own, E::Propagate, 0},
    {P::RemoveGeneratedForms, L" [18]", C::Always, T::None, E::ReportHostFailure, 4},
    {P::PlcTexts, L" [19]", C::NotSuppressed, T::None, E::Propagate, 0},
    {P::TemplatesToArticles, L" [20]", C::NotSuppressed, T::Own, E::Propagate, 0},
    {P::WireNumberingTexts, L" [21a]", C::FluidWireNumbering, T::Own, E::Propagate, 0},
    {P::WireNumberingSchemes, L" [21b]", C::FluidWireNumbering, T::None, E::Propagate, 0},
    {P::PathNumbering, L" [22]", C::Always, T::None, E::Propagate, 0},
    {P::BoxReferences, L" [23]", C::Always, T::Own, E::Propagate, 0},
    {P::BoxFunctions, L" [24]", C::Always, T::Own, E::Propagate, 0},
    {P::PlcCommunicationData, L" [25]", C::Always, T::Own, E::Propagate, 0},
};

const std::size_t g_zefFinishPassTableSize = sizeof(g_zefFinishPassTable) / sizeof(g_zefFinishPassTable[0]);
