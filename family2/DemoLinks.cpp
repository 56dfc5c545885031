/*
 * Holds the one shared set of links, created empty on first use.
 */
#include "family2/DemoLinks.h"

namespace qvn::family2 {

TDemoLinks& DemoLinks() {
    static TDemoLinks links;
    return links;
}

}  // namespace qvn::family2
