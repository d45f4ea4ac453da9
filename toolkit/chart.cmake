target_sources(attenuator_toolkit PRIVATE ${CMAKE_CURRENT_LIST_DIR}/chart.cpp
                                          ${CMAKE_CURRENT_LIST_DIR}/chart.h)
