#include "ModelFileReader.h"

#include "WireframeModel.h"

ModelFileReport ReadModelFile(WireframeModel&, const std::string&)
{
    return {};
}
