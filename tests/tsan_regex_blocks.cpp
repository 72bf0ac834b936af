// Linked into the tests only under ThreadSanitizer. Boost.Regex keeps the blocks of its
// backtracking stack in a cache inside its uninstrumented library, so a block that one thread gave
// back and another took looked to the checker like memory shared without synchronisation. Defined
// here, the matcher's block source has no cache: every block is fresh, and the matching itself is
// checked like any other code.
#include <boost/regex.hpp>

#include <new>

namespace boost {
namespace BOOST_REGEX_DETAIL_NS {

void* BOOST_REGEX_CALL get_mem_block() { return ::operator new(BOOST_REGEX_BLOCKSIZE); }

void BOOST_REGEX_CALL put_mem_block(void* block) { ::operator delete(block); }

}  // namespace BOOST_REGEX_DETAIL_NS
}  // namespace boost
