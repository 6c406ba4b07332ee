namespace engine {
const char* VersionString() { return SZ_VERSION; }
}  // namespace engine
