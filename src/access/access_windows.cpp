/*
 * Registers the login and password-change factories; both lambdas hold the context by reference,
 * so it must outlive them.
 */
#include "access_windows.h"

#include "pass_change.h"
#include "pass_word.h"

namespace velmora {

void registerAccessWindows(AppContext& context)
{
    context.windows.addFactory("PassWord", [&context] { return new PassWord(context); });
    context.windows.addFactory("PassChange", [&context] { return new PassChange(context); });
}

} // namespace velmora
