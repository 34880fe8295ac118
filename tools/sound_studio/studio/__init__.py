"""Makes the voices, music and effects of Bluvo Post from their text sources."""
