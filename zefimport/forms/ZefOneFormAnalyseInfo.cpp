/*
 * Defines the defaulted virtual destructor of the analyse pass's page info.
 */
#include "forms/ZefOneFormAnalyseInfo.h"

ZefOneFormAnalyseInfo::~ZefOneFormAnalyseInfo() = default;
