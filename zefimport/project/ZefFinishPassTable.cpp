#include "project/ZefFinishPassTable.h"

#include "project/ZefProject.h"

using G = ZefPassGroup;
using C = ZefPassCondition;
using T = ZefPassTransaction;
using E = ZefPassErrors;
using V = ZefPassPart;
using A = ZefPassAnswer;
using R = ZefPassTitle;
using P = ZefPassId;
using Z = ZefProject;

// id, label, group, condition, transaction, errors, needed steps, progress part, answer, title,
// the work, and whether there is work (OwnWhenWork only)
const ZefFinishPassRow ZefFinishPasses::rows[] = {
    {P::DeviceTemplates, L" [2]", G::Templates, C::Always, T::SharedOpen, E::Propagate, 0, V::Shown, A::Dropped,
     R::Kept, [](Z& z, EProgress*) { return z.createDeviceTemplates(); }, nullptr},
    {P::ArticleFunctionDefinitions, L" [3]", G::Functions, C::Always, T::SharedCommit, E::Propagate, 0, V::Shown,
     A::Dropped, R::Kept, [](Z& z, EProgress*) { return z.setArticleFunctionDefinitions(); }, nullptr},
    {P::PageCableData, L" [4]", G::Cables, C::Always, T::Own, E::Propagate, 0, V::Shown, A::Dropped, R::Kept,
     [](Z& z, EProgress* progress) { return z.copyAllPageCableData(progress); }, nullptr},
    {P::FormEvaluationBlocks, L" [5]", G::Forms, C::Always, T::Own, E::Propagate, 0, V::Shown, A::Dropped, R::Kept,
     [](Z& z, EProgress*) { return z.createLastFormEvaluationBlocks(); }, nullptr},
    {P::ConnectionPairs, L" [6]", G::Connections, C::Always, T::None, E::Propagate, 0, V::Shown, A::Finishing,
     R::Kept, [](Z& z, EProgress*) { return z.pairConnectionFunctions(z.m_hProject); }, nullptr},
    {P::PlaceHolderSourcePages, L" [7]", G::Placeholders, C::Always, T::OwnWhenWork, E::Propagate, 0, V::Shown,
     A::Dropped, R::Kept, [](Z& z, EProgress* progress) { return z.resolvePlaceHolderSourcePages(progress); },
     [](const Z& z) { return !z.m_mapPlaceHolderSourcePages.empty(); }},
    {P::MainFunctionMerge, L" [8]", G::Functions, C::NotSuppressed, T::Own, E::Propagate, 0, V::Shown, A::Dropped,
     R::Kept, [](Z& z, EProgress*) { return z.mergeMainFunctions(); }, nullptr},
    {P::PairCrossReferences, L" [9]", G::Functions, C::NotSuppressed, T::Own, E::Propagate, 0, V::Shown, A::Dropped,
     R::Kept, [](Z& z, EProgress*) { return z.checkPairCrossReferences(); }, nullptr},
    {P::FluidPairCrossReferences, L" [10]", G::Functions, C::NotSuppressed, T::Own, E::Propagate, 0, V::Shown,
     A::Dropped, R::Kept, [](Z& z, EProgress*) { return z.checkFluidPairCrossReferences(); }, nullptr},
    {P::MoveArticlesByName, L" [11]", G::Functions, C::NotSuppressed, T::Own, E::Propagate, 0, V::Shown, A::Dropped,
     R::Kept, [](Z& z, EProgress*) { return z.assignFunctionArticles(); }, nullptr},
    {P::PlaceHolderSources, L" [13]", G::Placeholders, C::NotSuppressed, T::Own, E::Propagate, 0, V::Shown,
     A::Dropped, R::Kept, [](Z& z, EProgress*) { return z.resolvePlaceHolderSources(); }, nullptr},
    {P::CableCompositions, L" [14]", G::Cables, C::NotSuppressed, T::Own, E::Propagate, 0, V::Shown, A::Dropped,
     R::Kept, [](Z& z, EProgress*) { return z.writeCableCompositions(); }, nullptr},
    {P::ConnectionDefinitionPoints, L" [15]", G::Connections, C::Always, T::None, E::Swallow, 0, V::Shown, A::Dropped,
     R::Kept,
     [](Z& z, EProgress*) {
         z.optimizeConnectionDefinitionPoints(!z.isConnectionUpdateSuppressed());
         return true;
     },
     nullptr},
    {P::CableCreation, L" [16]", G::Cables, C::CreateCables, T::None, E::ReportHostFailure, 0, V::Shown, A::Dropped,
     R::Reset, [](Z& z, EProgress*) { return z.createCables(); }, nullptr},
    {P::MainFunctionTexts, L" [17]", G::Functions, C::TagTextsPresent, T::Own, E::Propagate, 0, V::Shown, A::Dropped,
     R::Kept, [](Z& z, EProgress*) { return z.setMainFunctionTexts(); }, nullptr},
    {P::RemoveGeneratedForms, L" [18]", G::Forms, C::Always, T::None, E::ReportHostFailure, 4, V::Shown, A::Dropped,
     R::Kept, [](Z& z, EProgress* progress) { return z.removeGeneratedForms(progress); }, nullptr},
    {P::PlcTexts, L" [19]", G::Plc, C::NotSuppressed, T::None, E::Propagate, 0, V::Shown, A::Dropped, R::Kept,
     [](Z& z, EProgress*) { return z.layOutPlcTexts(); }, nullptr},
    {P::TemplatesToArticles, L" [20]", G::Templates, C::NotSuppressed, T::Own, E::Propagate, 0, V::Shown, A::Dropped,
     R::Kept, [](Z& z, EProgress*) { return z.copyTemplatesToArticles(); }, nullptr},
    {P::WireNumberingTexts, L" [21a]", G::Numbering, C::FluidWireNumbering, T::Own, E::Propagate, 0, V::WhenRun,
     A::Dropped, R::Kept, [](Z& z, EProgress* progress) { return z.numberFluidWireTexts(progress); }, nullptr},
    {P::WireNumberingSchemes, L" [21b]", G::Numbering, C::FluidWireNumbering, T::None, E::Propagate, 0, V::WhenRun,
     A::Dropped, R::Kept, [](Z& z, EProgress*) { return z.numberFluidWires(); }, nullptr},
    {P::PathNumbering, L" [22]", G::Numbering, C::Always, T::None, E::Propagate, 0, V::Shown, A::Dropped, R::Kept,
     [](Z& z, EProgress*) { return z.updatePathNumbering(); }, nullptr},
    {P::BoxReferences, L" [23]", G::Boxes, C::Always, T::Own, E::Propagate, 0, V::Shown, A::Dropped, R::Kept,
     [](Z& z, EProgress*) { return z.dissolveBoxReferences(); }, nullptr},
    {P::BoxFunctions, L" [24]", G::Boxes, C::Always, T::Own, E::Propagate, 0, V::Shown, A::Dropped, R::Kept,
     [](Z& z, EProgress*) { return z.adoptBoxRectangles(); }, nullptr},
    {P::PlcCommunicationData, L" [25]", G::Plc, C::Always, T::Own, E::Propagate, 0, V::Shown, A::Dropped, R::Kept,
     [](Z& z, EProgress*) { return z.shiftPlcCommunicationData(); }, nullptr},
};

const std::size_t ZefFinishPasses::count = sizeof(ZefFinishPasses::rows) / sizeof(ZefFinishPasses::rows[0]);
