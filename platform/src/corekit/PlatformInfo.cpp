// Placeholder unit so the platform library has a source while it grows.
namespace q7 {
const char* platformName() { return "q7platform"; }
}
