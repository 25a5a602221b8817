"""One module a feature. Each registers itself when it is imported, and every module here is."""
