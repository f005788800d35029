#include "project/ZefFinishPassTable.h"

#include "project/ZefProject.h"

using C = ZefPassCondition;
using T = ZefPassTransaction;
using E = ZefPassErrors;
using P = ZefPassId;
using Z = ZefProject;

const ZefFinishPassRow ZefFinishPasses::rows[] = {
    {P::DeviceTemplates, L" [2]", C::Always, T::SharedOpen, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.createDeviceTemplates(); }, nullptr},
    {P::ArticleFunctionDefinitions, L" [3]", C::Always, T::SharedCommit, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.setArticleFunctionDefinitions(); }, nullptr},
    {P::PageCableData, L" [4]", C::Always, T::Own, E::Propagate, 0,
     [](Z& z, EProgress* progress) { return z.copyAllPageCableData(progress); }, nullptr},
    {P::FormEvaluationBlocks, L" [5]", C::Always, T::Own, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.createLastFormEvaluationBlocks(); }, nullptr},
    {P::ConnectionPairs, L" [6]", C::Always, T::None, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.pairConnectionFunctions(z.m_hProject); }, nullptr},
    {P::PlaceHolderSourcePages, L" [7]", C::Always, T::OwnWhenWork, E::Propagate, 0,
     [](Z& z, EProgress* progress) { return z.resolvePlaceHolderSourcePages(progress); },
     [](const Z& z) { return !z.m_mapPlaceHolderSourcePages.empty(); }},
    {P::MainFunctionMerge, L" [8]", C::NotSuppressed, T::Own, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.mergeMainFunctions(); }, nullptr},
    {P::PairCrossReferences, L" [9]", C::NotSuppressed, T::Own, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.checkPairCrossReferences(); }, nullptr},
    {P::FluidPairCrossReferences, L" [10]", C::NotSuppressed, T::Own, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.checkFluidPairCrossReferences(); }, nullptr},
    {P::MoveArticlesByName, L" [11]", C::NotSuppressed, T::Own, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.assignFunctionArticles(); }, nullptr},
    {P::PlaceHolderSources, L" [13]", C::NotSuppressed, T::Own, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.resolvePlaceHolderSources(); }, nullptr},
    {P::CableCompositions, L" [14]", C::NotSuppressed, T::Own, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.writeCableCompositions(); }, nullptr},
    {P::ConnectionDefinitionPoints, L" [15]", C::Always, T::None, E::Swallow, 0,
     [](Z& z, EProgress*) {
         z.optimizeConnectionDefinitionPoints(!z.isConnectionUpdateSuppressed());
         return true;
     },
     nullptr},
    {P::CableCreation, L" [16]", C::CreateCables, T::None, E::ReportHostFailure, 0,
     [](Z& z, EProgress*) { return z.createCables(); }, nullptr},
    {P::MainFunctionTexts, L" [17]", C::TagTextsPresent, T::Own, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.setMainFunctionTexts(); }, nullptr},
    {P::RemoveGeneratedForms, L" [18]", C::Always, T::None, E::ReportHostFailure, 4,
     [](Z& z, EProgress* progress) { return z.removeGeneratedForms(progress); }, nullptr},
    {P::PlcTexts, L" [19]", C::NotSuppressed, T::None, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.layOutPlcTexts(); }, nullptr},
    {P::TemplatesToArticles, L" [20]", C::NotSuppressed, T::Own, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.copyTemplatesToArticles(); }, nullptr},
    {P::WireNumberingTexts, L" [21a]", C::FluidWireNumbering, T::Own, E::Propagate, 0,
     [](Z& z, EProgress* progress) { return z.numberFluidWireTexts(progress); }, nullptr},
    {P::WireNumberingSchemes, L" [21b]", C::FluidWireNumbering, T::None, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.numberFluidWires(); }, nullptr},
    {P::PathNumbering, L" [22]", C::Always, T::None, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.updatePathNumbering(); }, nullptr},
    {P::BoxReferences, L" [23]", C::Always, T::Own, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.dissolveBoxReferences(); }, nullptr},
    {P::BoxFunctions, L" [24]", C::Always, T::Own, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.adoptBoxRectangles(); }, nullptr},
    {P::PlcCommunicationData, L" [25]", C::Always, T::Own, E::Propagate, 0,
     [](Z& z, EProgress*) { return z.shiftPlcCommunicationData(); }, nullptr},
};

const std::size_t ZefFinishPasses::count = sizeof(ZefFinishPasses::rows) / sizeof(ZefFinishPasses::rows[0]);
