// Keeps an otherwise empty room linkable while it has no sources yet.
