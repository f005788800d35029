#include "symbols/MultiPartComponentList.h"

// Parts 1 to 3 (component flags by increasing x), category, group, group with two points.
const MultiPartComponentList::MultiPartComponentDefinition MultiPartComponentList::m_defList[20] = {
    {14, 15, -1, 203, 1, 1},    {15, 14, -1, 203, 1, 1},    {2, 15, -1, 203, 1, 1},     {15, 2, -1, 203, 1, 1},
    {4, 15, -1, 203, 1, 1},     {15, 4, -1, 203, 1, 1},     {2, 2, -1, 203, 1, 1},      {11, 12, 13, 203, 1, 1},
    {13, 12, 11, 203, 1, 1},    {11, 12, 15, 203, 1, 1},    {15, 12, 11, 203, 1, 1},    {15, 12, 15, 203, 1, 1},
    {254, 254, 254, 203, 1, 1}, {151, 254, 254, 203, 1, 1}, {152, 254, 254, 203, 1, 1}, {154, 254, 254, 203, 1, 1},
    {151, 255, 255, 203, 1, 1}, {152, 255, 255, 203, 1, 1}, {154, 255, 255, 203, 1, 1}, {50, 51, -1, 200, 2, 3},
};
