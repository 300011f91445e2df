// The asset resources are attached to this library; it has no code of its own.
