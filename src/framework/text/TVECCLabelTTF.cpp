/*
 * The shader is fetched again on each draw, so none is held here.
 */
#include "framework/text/TVECCLabelTTF.h"

#include "framework/display/TVEShaderCache.h"

namespace tolvane {

void TVECCLabelTTF::Draw() { DrawWith(*TVEShaderCache::sharedShaderCache()->getShader(), color_); }

}  // namespace tolvane
