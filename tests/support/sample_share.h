// Comparison tests that run millions of samples take a share of them in the instrumented
// build (AddressSanitizer and UndefinedBehaviorSanitizer), which is many times slower.
#pragma once

namespace testing_support {

#if defined(__SANITIZE_ADDRESS__)
constexpr int SAMPLE_SHARE = 8;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int SAMPLE_SHARE = 8;
#else
constexpr int SAMPLE_SHARE = 1;
#endif
#else
constexpr int SAMPLE_SHARE = 1;
#endif

inline int samples(int count) { return count / SAMPLE_SHARE; }

} // namespace testing_support
